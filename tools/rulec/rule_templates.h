// Templates of the rule sources, expanded before the rules are read:
//
//   define BAL c 2-5 d 2-5 h 2-5 s 2-5     "{BAL}" in later lines stands for the rest of this line
//   each M=H,S  N=kiery,piki                the lines up to the matching "end" once per position of the
//   1{M} -> 2{M} ... "3+ {N}"               value lists, "{M}" and "{N}" replaced by that position's values
//   end
//
// The three words start an unindented line. "each" blocks nest; a define stands outside them and names
// a piece once. A value may name a define, also one holding commas ("each S={NATURAL},PREC"). Names are
// letters, digits and "_". Nothing is replaced inside comments.
#pragma once

#include <string_view>
#include <vector>

#include "tools/rulec/diagnostics.h"
#include "tools/rulec/source_lines.h"

namespace zarna::rulec {

std::vector<SourceLine> ExpandTemplates(std::string_view source, const std::filesystem::path& file,
                                        Diagnostics& diagnostics);

}  // namespace zarna::rulec
