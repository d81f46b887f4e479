// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names for a list, made when they are asked for: a quote file keeps no table of names.

#include <cstddef>
#include <string>

namespace vq {

class NameSource {
  public:
    virtual ~NameSource() = default;
    virtual std::size_t count() const = 0;
    // Appends name i, as the list shows it, to `out`.
    virtual void appendName(std::size_t i, std::string& out) const = 0;
};

} // namespace vq
