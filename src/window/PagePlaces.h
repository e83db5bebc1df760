#pragma once

class QString;
class QTabWidget;
class QWidget;

namespace lz {

// Pages of a tab widget kept in the design's order: each page knows its place in that
// order (0 first), and a page goes in before every page of a later place, whichever pages
// are there.
void PlacePage(QTabWidget* pages, int place, QWidget* page, const QString& title);

}  // namespace lz
