// The main routine: start-up, the fixed pictures, then one step after another.
#include <string>

#include "flow/steps.h"
#include "platform/runtime.h"
#include "state/routines.h"

void RunStep(Step step) {
    switch (step) {
        case Step::Title: TitleStep(); break;
        case Step::StartMenu: StartMenuStep(); break;
        case Step::StartMenuLoop: StartMenuLoopStep(); break;
        case Step::EraChoice: EraChoiceStep(); break;
        case Step::KingdomChoice: KingdomChoiceStep(); break;
        case Step::NewGame: NewGameStep(); break;
        case Step::TurnStart: TurnStart(); break;
        case Step::TurnFrame: TurnFrame(); break;
        case Step::PlayerLoop: PlayerLoop(); break;
        case Step::ComputerTurn: ComputerTurn(); break;
        case Step::EndOfTurn: EndOfTurn(); break;
        case Step::SystemMenu: SystemMenu(); break;
        case Step::SaveWindow: SaveWindowStep(); break;
        case Step::LoadWindowInGame: LoadWindowInGameStep(); break;
        case Step::LoadWindowStart: LoadWindowStartStep(); break;
        case Step::QuitConfirm: QuitConfirm(); break;
        case Step::Ending: EndingStep(); break;
        case Step::GameOver: GameOverStep(); break;
        case Step::InfoMenu: InfoMenuStep(); break;
        case Step::None: break;
    }
}

const char* StepName(Step step) {
    switch (step) {
        case Step::Title: return "Title";
        case Step::StartMenu: return "StartMenu";
        case Step::StartMenuLoop: return "StartMenuLoop";
        case Step::EraChoice: return "EraChoice";
        case Step::KingdomChoice: return "KingdomChoice";
        case Step::NewGame: return "NewGame";
        case Step::TurnStart: return "TurnStart";
        case Step::TurnFrame: return "TurnFrame";
        case Step::PlayerLoop: return "PlayerLoop";
        case Step::ComputerTurn: return "ComputerTurn";
        case Step::EndOfTurn: return "EndOfTurn";
        case Step::SystemMenu: return "SystemMenu";
        case Step::SaveWindow: return "SaveWindow";
        case Step::LoadWindowInGame: return "LoadWindowInGame";
        case Step::LoadWindowStart: return "LoadWindowStart";
        case Step::QuitConfirm: return "QuitConfirm";
        case Step::Ending: return "Ending";
        case Step::GameOver: return "GameOver";
        case Step::InfoMenu: return "InfoMenu";
        case Step::None: return "None";
    }
    return "unknown";
}

Step CurrentStep = Step::None;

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
