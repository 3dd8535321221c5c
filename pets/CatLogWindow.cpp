/*
 * Rebuilds the album each time it is enabled: the count, page positions, dots and slots are set
 * anew. After that, page changes arrive through the static PageChanged event, while the grid's
 * visibility is polled in Update.
 */
#include "pets/CatLogWindow.h"

#include <string>

#include "core/widgets/PageToken.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pets/CatLogPage.h"
#include "rooms/CatManager.h"

void CatLogWindow::Fields(engine::FieldBinder& f) {
    f("CatCountLabel", CatCountLabel);
    f("pages", pages);
    f("PageCircles", PageCircles);
    f("PageIndexToken", PageIndexToken);
    f("catInfo", catInfo);
    f("catlogGrid", catlogGrid);
}

void CatLogWindow::OnEnable() {
    if (engine::Label* count = CatCountLabel.Get()) {
        count->SetText(std::to_string(CatManager::UnlockedCats().size()) + "/" + std::to_string(CatManager::MaxCats));
    }
    ChangePage(-CatLogPage::mainPage);
    // Drops every earlier listener of the static event, so reopening does not stack counters.
    // Connecting before the first page is forced below lets the token hear a change published
    // there.
    CatLogPage::PageChanged.DisconnectAll();
    pageListener = CatLogPage::PageChanged.Connect([this](int page) { UpdatePageCounter(page); });
    CleanPageCounters();
    if (!pages.empty()) {
        if (CatLogPage* first = pages.front().Get()) {
            first->ForceToPage(99);
            first->ForceToPage(0);
        }
    }
    for (const auto& page : pages) {
        if (CatLogPage* p = page.Get()) p->DrawItems();
    }
}

void CatLogWindow::Update() {
    const engine::SceneObject* profile = catInfo.Get();
    // An unset profile counts as closed, so the grid stays visible.
    engine::SetShown(catlogGrid, !(profile && profile->activeInHierarchy()));
}

void CatLogWindow::ChangePage(int PagesToMove) {
    for (const auto& page : pages) {
        if (CatLogPage* p = page.Get()) {
            p->ForceToPage(PagesToMove);
            p->DrawItems();
        }
    }
}

void CatLogWindow::CleanPageCounters() {
    // With a limit of two pages, dots 0 and 1 show and further ones are hidden.
    for (int i = 0; i < static_cast<int>(PageCircles.size()); ++i) engine::SetShown(PageCircles[i], i < CatLogPage::PageLimit());
}

void CatLogWindow::UpdatePageCounter(int page) { MovePageToken(PageIndexToken, PageCircles, page); }
