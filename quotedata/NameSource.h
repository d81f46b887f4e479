// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names for a list, made when they are asked for: a quote file keeps no table of names.

#include <cstddef>
#include <memory>
#include <string>

namespace vq {

class NameSource {
  public:
    virtual ~NameSource() = default;
    virtual std::size_t count() const = 0;
    // Appends name i, as the list shows it, to `out`.
    virtual void appendName(std::size_t i, std::string& out) const = 0;
    // A source of the same names that another thread may ask while this one is asked, so that a
    // long list is made on several processors; nothing when the names are to be made on one thread.
    virtual std::unique_ptr<NameSource> sourceForThread() const { return nullptr; }
};

} // namespace vq
