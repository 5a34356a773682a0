// The scenes several screens draw under their own windows.
#include "state/routines.h"

void DrawMapScreen() {
    DrawMap();
    DrawKingdomPanel();
    DrawSeasonBar();
}

void DrawContestScene() {
    DrawWarScreen();
    DrawAtkGeShaPanel();
    DrawDefGeShaPanel();
    DrawAtkPose();
    DrawDefPose();
}
