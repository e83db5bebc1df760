#pragma once

#include <string>

#include "records/PagedViewLayout.h"
#include "records/RecordReplies.h"
#include "service/Call.h"

class QObject;
class QWidget;

namespace lz {

class MainWindow;

// Whether the paging actions ask with the search method. One flag serves both paged views:
// a search that finds records on either page switches it on for both, and a refresh on
// either switches it off.
struct RecordSearchFlag {
    int value = 0;
};

// A list of server records shown 30 at a time (短信明细, 推荐人明细). Where the view stands
// is kept nowhere but in its page label, "p/t": every action reads it from there.
class PagedRecordView {
public:
    struct Methods {
        std::string plain;
        std::string search;
    };

    // The view over the controls PlacePagedView placed.
    PagedRecordView(MainWindow& window, const PagedView& controls, Methods methods,
                    RecordSearchFlag& searchFlag);

    // Connects the view's buttons to the actions below; context ends the connections.
    void WireButtons(QObject* context);
    // A menu item that shows the view's page: the page comes up, the view is refreshed and
    // the 明细统计 toolbar button takes the focus.
    void ShowAndRefresh(QWidget* page);

    // Search mode off, search box emptied, first page of all records.
    void Refresh();
    // First page of the records matching the search box; search mode on when any match.
    void Search();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();

private:
    // The method and keys the paging actions ask with; "y" is added for a page other than
    // the first.
    std::pair<std::string, ServiceParams> PagingRequest() const;
    // Empties the list and runs the busy indication up to the moment the request goes out.
    void BeginLoad();
    // Sends the request and appends the complete records of the reply.
    RecordPage RequestAndFill(const std::string& method, const ServiceParams& params);
    void EndLoad();
    // Count, total and page label after an action that shows a first or last page.
    void ShowLabels(const RecordPage& page, const std::string& pageLabel);

    MainWindow& window_;
    PagedView controls_;
    Methods methods_;
    RecordSearchFlag& searchFlag_;
};

}  // namespace lz
