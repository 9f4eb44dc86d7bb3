#pragma once
// The style the game's Qt controls are drawn with: the desktop's own, handed one palette for every
// palette of the same colours.
//
// Why: Qt's styles keep what they draw of a control (Fusion: a combo box's frame and arrow) in
// QPixmapCache under a key that holds the palette's cacheKey(). A control coloured by a style sheet
// is drawn with a palette made anew for every paint, so every paint of the menu's player list or
// the smith's list left a picture that nothing ever asked for again, until the cache's 10 MB were
// full (a quarter of the game's memory after a hundred trips). With one palette per set of colours
// a control drawn again in the same state, on the same screen or on a screen built anew, finds its
// picture again.
namespace vb {

// Makes it the application's style; the first screen's runtime does this once.
void useSharedPalettes();

}  // namespace vb
