// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Programme.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

// Hands what a guide holds from the thread reading it to a thread of its own that writes it, so
// that reading and writing a large guide take turns on two processors instead of one. Items go
// across in batches, and only a few batches wait at a time, so what is held stays small. A failure
// of the writing thread ends the reading at its next push, with the writer's exception.
class ListingPipe
{
public:
    using Item = std::variant<Channel, Programme>;
    using Write = std::function<void(const Item &)>;

    explicit ListingPipe(Write write);
    // Stops the writing thread, dropping what has not been written, and waits for it.
    ~ListingPipe();
    ListingPipe(const ListingPipe &) = delete;
    ListingPipe &operator=(const ListingPipe &) = delete;

    // Throws what the writing thread threw, if it failed.
    void push(Item item);
    // Waits until every item pushed has been written; throws what the writing thread threw.
    void finish();

private:
    using Batch = std::vector<Item>;
    void send();
    void run();
    void rethrowFailure();

    const Write m_write;
    Batch m_filling;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_waiting;
    // Written batches come back to the reading thread, which made their texts: freed there, they
    // go back to that thread's own memory pool instead of contending for it.
    std::vector<Batch> m_written;
    bool m_writing = false;
    bool m_stop = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};
