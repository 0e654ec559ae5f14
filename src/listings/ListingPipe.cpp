// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ListingPipe.h"

namespace {
// A batch is worth a wake-up of the other thread. The writer works in bursts (a batch of words
// to index at a time): enough batches wait to keep the reader going through one.
constexpr std::size_t batchSize = 512;
constexpr std::size_t batchesWaiting = 32;
} // namespace

ListingPipe::ListingPipe(Write write)
    : m_write(std::move(write))
{
    m_filling.reserve(batchSize);
    m_thread = std::thread(&ListingPipe::run, this);
}

ListingPipe::~ListingPipe()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_waiting.clear();
    }
    m_changed.notify_all();
    m_thread.join();
}

void ListingPipe::push(Item item)
{
    m_filling.push_back(std::move(item));
    if (m_filling.size() == batchSize)
        send();
}

void ListingPipe::send()
{
    std::vector<Batch> written;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.size() < batchesWaiting || m_failure; });
        rethrowFailure();
        m_waiting.push_back(std::move(m_filling));
        written.swap(m_written);
    }
    m_changed.notify_all();
    // The items of the batches written end here; a batch's room is used again.
    m_filling = written.empty() ? Batch() : std::move(written.back());
    m_filling.clear();
    m_filling.reserve(batchSize);
}

void ListingPipe::finish()
{
    if (!m_filling.empty())
        send();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return (m_waiting.empty() && !m_writing) || m_failure; });
    rethrowFailure();
}

void ListingPipe::rethrowFailure()
{
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void ListingPipe::run()
{
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_waiting.empty() || m_stop; });
            if (m_stop)
                return;
            batch = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_writing = true;
        }
        m_changed.notify_all();
        std::exception_ptr failure;
        try {
            for (const Item &item : batch)
                m_write(item);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            m_writing = false;
            m_written.push_back(std::move(batch));
            if (failure) {
                m_failure = failure;
                m_waiting.clear();
            }
        }
        m_changed.notify_all();
        if (failure)
            return;
    }
}
