// Whether GDI+ is running: drawing and decoding do nothing while it is not
// (its startup can fail, and the kit then shows nothing rather than crashing).
#pragma once

namespace gui_backend {

bool started();

}  // namespace gui_backend
