// The main routine: start-up, the fixed pictures, then one step after another.
#include "flow/steps.h"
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

Step CurrentStep = Step::None;

// Each step names where the game goes on; one that names nothing is not built yet, and the
// game flow ends there instead of spinning on it.
void RunSteps() {
    while (NextStep != Step::None) {
        CurrentStep = NextStep;
        NextStep = Step::None;
        RunStep(CurrentStep);
    }
    CurrentStep = Step::None;
}

void RunGame() {
    StartUp();
    LoadFixedPictures();
    NextStep = Step::Title;
    RunSteps();
}
