// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names held as bytes, for the name order's tests: a stand-in for a quote file's names.

#include "nameorder/NameOrder.h"

#include <string>
#include <vector>

class ByteNames : public vq::NameSource {
  public:
    ByteNames() = default;
    ByteNames(std::initializer_list<std::string> names) : names_(names) {}
    void push_back(std::string name) { names_.push_back(std::move(name)); }
    std::size_t count() const override { return names_.size(); }
    void appendName(std::size_t i, std::string& out) const override { out += names_[i]; }

  private:
    std::vector<std::string> names_;
};
