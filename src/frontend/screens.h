#pragma once
// Start-up of the game's runtime: the picture sets and the screens it knows by name.

// Makes the compiled picture sets readable and registers every screen class (once per process).
void registerScreens();
