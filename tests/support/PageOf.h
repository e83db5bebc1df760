#pragma once

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "window/MainWindow.h"

namespace lz::test {

// The page a workflow added to the window. A test asking for a page its window was built
// without is wrong in itself, so it ends there.
template <class Page>
Page& PageOf(const MainWindow& window) {
    Page* page = window.findChild<Page*>();
    if (!page) {
        std::fprintf(stderr, "the window has no page %s\n", typeid(Page).name());
        std::abort();
    }
    return *page;
}

}  // namespace lz::test
