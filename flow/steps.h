// The main routine is one state machine over named steps: each step does its work and names
// the step to continue at in NextStep; RunGame dispatches until the program ends.
#pragma once

enum class Step {
    Title,            // the title screen and its prompt
    StartMenu,        // the start menu, entered with the fade-in of its background
    StartMenuLoop,    // the start menu, entered straight into its polling loop
    EraChoice,
    KingdomChoice,
    NewGame,          // new-game set-up
    TurnStart,
    TurnFrame,
    PlayerLoop,       // one frame of the player's turn
    ComputerTurn,
    EndOfTurn,
    SystemMenu,
    SaveWindow,       // the save window (in play)
    LoadWindowInGame, // the load window opened from the system menu
    LoadWindowStart,  // the load window opened from the start menu
    QuitConfirm,      // the quit question
    Ending,           // the victory ending
    GameOver,         // the message of a lost game
    InfoMenu,         // the information menu's drop-down
    None,             // no step named: a fault, the game stops with a failure code
};

extern Step NextStep;
extern Step CurrentStep;  // the step running now

// Runs the step NextStep names, then the steps each names in turn. The game ends inside a
// step (rt_end); a step that names no next step is reported and ends the program with a
// failure code.
void RunSteps();
// Runs one step's routine.
void RunStep(Step step);
// The step's name as written in this header ("PlayerLoop").
const char* StepName(Step step);

// The steps, one routine each; RunGame calls the one NextStep names.
void TitleStep();
void StartMenuStep();
void StartMenuLoopStep();
void EraChoiceStep();
void KingdomChoiceStep();
void NewGameStep();
void TurnStart();
void TurnFrame();
void PlayerLoop();
void ComputerTurn();
void EndOfTurn();
void SystemMenu();
void SaveWindowStep();
void LoadWindowInGameStep();
void LoadWindowStartStep();
void QuitConfirm();
void EndingStep();
void GameOverStep();
void InfoMenuStep();

// The routine command button 1 to 11 runs in the player's frame; nullptr for any other.
using CommandRoutine = void (*)();
CommandRoutine CommandOfButton(int button);
