// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file that could not be read or written: the suite's own message ("Cannot open file NAME",
// "Unable to write to NAME", "Cannot create file NAME") and the reason, in the system's words where
// the system gave one ("No space left on device"). The failure display shows the reason on a line
// of its own under the message.

#include <stdexcept>
#include <string>

namespace vq {

class FileFailure : public std::runtime_error {
  public:
    // what() is the message, a line break and the reason; just the message when there is no reason.
    FileFailure(const std::string& message, const std::string& reason)
        : std::runtime_error(reason.empty() ? message : message + "\n" + reason), message_(message),
          reason_(reason) {}

    const std::string& message() const { return message_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string message_;
    std::string reason_;
};

// The system's words for an errno value, as strerror gives them.
std::string systemReason(int error);

} // namespace vq
