// The main routine: start-up, the fixed pictures, then one step after another.
#include <string>

#include "flow/steps.h"
#include "platform/runtime.h"
#include "state/routines.h"

// Each step names where the game goes on. One that names nothing would leave the player in
// front of a frozen or vanished window with no word, so it stops the program loudly instead.
void RunSteps() {
    for (;;) {
        CurrentStep = NextStep;
        NextStep = Step::None;
        RunStep(CurrentStep);
        if (NextStep == Step::None)
            rt_fail(std::string("the step ") + StepName(CurrentStep) + " named no next step");
    }
}

void RunGame() {
    StartUp();
    LoadFixedPictures();
    NextStep = Step::Title;
    RunSteps();
}
