#pragma once
// Hand-overs between screens that carry the hero in the screens' labels.
#include "profiles/record.h"

namespace profiles {

// Shows the adventure screen with the hero's labels and bag from the record, its world being the
// record's Level, and switches on its restore, which reads the rest from the save folder.
void openAdventure(const PostavaSav& p);

}  // namespace profiles
