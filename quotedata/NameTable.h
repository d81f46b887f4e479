// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a file's quotes, all in one buffer: a file of tens of thousands of quotes costs two
// allocations for its names, not one per name.

#include "HugePageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vq {

class NameTable {
  public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    std::string_view back() const { return (*this)[size() - 1]; }

    void reserve(std::size_t names, std::size_t bytes) {
        ends_.reserve(names);
        text_.reserve(bytes);
    }
    // The buffer the next name is written to; close it with endName().
    BigString& text() { return text_; }
    void endName() { ends_.push_back(text_.size()); }
    void push_back(std::string_view name) {
        text_.append(name);
        endName();
    }

  private:
    BigString text_;
    BigVector<std::size_t> ends_;
};

} // namespace vq
