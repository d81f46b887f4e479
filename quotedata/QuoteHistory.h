// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quotes shown so far, newest last, so that Back can step through them again. It keeps the
// newest entries only: once full, every new entry drops the oldest.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace vq {

class QuoteHistory {
  public:
    static constexpr std::size_t DefaultCapacity = 33000;

    explicit QuoteHistory(std::size_t capacity = DefaultCapacity);

    void push(std::int32_t quoteNo);

    // Back: drops the newest entry and hands out the one before it, which leaves the history too,
    // since showing it pushes it again. Nothing happens with fewer than two entries.
    std::optional<std::int32_t> takeBack();

    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }
    // The newest entry; the history must not be empty.
    std::int32_t newest() const { return entries_.back(); }
    std::int32_t oldest() const { return entries_.front(); }

  private:
    std::size_t capacity_;
    std::deque<std::int32_t> entries_;
};

} // namespace vq
