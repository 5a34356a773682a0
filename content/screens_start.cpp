#include "content/screens.h"

namespace content::screens {

void add_start(Pictures&, const Words&) {}

}  // namespace content::screens
