#include "content/screens.h"

namespace content::screens {

void add_ending(Pictures&, const Words&) {}

}  // namespace content::screens
