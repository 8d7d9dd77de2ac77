#pragma once

#include <string>
#include <string_view>

namespace qm {

/// A page of rich text part way through being typed: the visible character `letter` and the next one have the two
/// alphas (0 to 99), and the rest is invisible but keeps its place. The tag that hides the rest is there even when no
/// letter follows it.
std::string TypedText(std::string_view page, int letter, float alpha, float nextAlpha);

}  // namespace qm
