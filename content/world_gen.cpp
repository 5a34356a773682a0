#include "content/generate.h"

namespace content {

void generate_world(const Context&) {}

}  // namespace content
