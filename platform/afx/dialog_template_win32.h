#pragma once

// A dialog template of the resource chain as the real dialog manager reads one: an extended
// dialog template in memory, with the same frame, font, controls, styles, ids, texts and
// places in dialog units.

#include <cstdint>
#include <vector>

#include "platform/resource/dialog_template.h"

namespace afx::backend {

// The template's bytes, DWORD-aligned as the dialog manager needs them. A template that names
// a font gets DS_SETFONT, since our layer gives a dialog its font whenever one is named.
std::vector<std::uint32_t> BuildDialogTemplate(const platform::DialogTemplate& dialog);

}  // namespace afx::backend
