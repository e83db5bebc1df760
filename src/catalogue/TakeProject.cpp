#include "catalogue/TakeProject.h"

#include "catalogue/ProjectRecords.h"
#include "service/TextOps.h"
#include "ui/Controls.h"

namespace lz {

TakeProject ReadTakeProject(QComboBox* takeFavourites) {
    TakeProject project;
    project.idText = ProjectIdText(ui::ComboSelectedText(takeFavourites));
    project.id = LeadingInteger(project.idText);
    return project;
}

}  // namespace lz
