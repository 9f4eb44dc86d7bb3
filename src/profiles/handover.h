#pragma once
// Hand-overs between screens that carry the hero in the screens' labels.
#include "platform/form.h"
#include "profiles/record.h"

namespace profiles {

// Shows the adventure screen with the hero's labels and bag from the record, its world being the
// record's Level, and switches on its restore, which reads the rest from the save folder.
void openAdventure(const PostavaSav& p);

// A save that cannot be continued or restored: "Vyskytla se chyba při načítání hry!", then the
// screen goes and a fresh main menu comes, so the player is never locked out of the game.
void loadFailed(vb::Form& screen);

}  // namespace profiles
