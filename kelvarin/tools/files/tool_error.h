#pragma once

#include <utility>

#include <platform/core/text.h>

// A tool gives up by throwing: ombrel::Failure where the kernel has a status for the cause, and
// ToolError otherwise. Either way no target has been created or changed.

namespace tools {

struct ToolError {
  WString text;  ///< for the user
};

[[noreturn]] inline void Refuse(WString text) { throw ToolError{std::move(text)}; }

}  // namespace tools
