#include "window/PagePlaces.h"

#include <QTabWidget>
#include <QVariant>

namespace lz {
namespace {

constexpr const char* kPlace = "designPlace";

int PlaceOf(QWidget* page) {
    return page->property(kPlace).toInt();
}

}  // namespace

void PlacePage(QTabWidget* pages, int place, QWidget* page, const QString& title) {
    page->setProperty(kPlace, place);
    int index = 0;
    while (index < pages->count() && PlaceOf(pages->widget(index)) <= place) ++index;
    pages->insertTab(index, page, title);
}

}  // namespace lz
