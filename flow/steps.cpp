#include "flow/steps.h"

Step NextStep = Step::Title;
