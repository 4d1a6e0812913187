#pragma once
// What an opener of one of the scenario editor's pages (the hub, the alliances and relations
// editors, the flag picker) asks of it: `open<Page>({.rebuild = true})`.
struct EditorPageArgs {
    bool rebuild = false;  // raises the page's updateData: the next frame rebuilds it
};
