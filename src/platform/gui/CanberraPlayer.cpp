// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/CanberraPlayer.h"

#include "platform/core/AppFacts.h"
#include "platform/gui/CanberraLibrary.h"
#include "platform/gui/Log.h"

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

struct CanberraPlayer::State
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable stopped;
    std::optional<QByteArray> pending; // the latest requested path, not yet started
    bool failed = false;               // the sound now playing ended with an error
    bool stopping = false;
    bool finished = false;
};

namespace {

// Every sound uses the same id, so cancelling it stops whatever was started last.
constexpr uint32_t soundId = 1;

using ProplistPtr = std::unique_ptr<ca_proplist, decltype(&ca_proplist_destroy)>;

ProplistPtr eventProps(const CanberraLibrary &ca)
{
    ca_proplist *props = nullptr;
    if (ca.proplist_create(&props) != CA_SUCCESS)
        return {nullptr, ca.proplist_destroy};
    ca.proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
    return {props, ca.proplist_destroy};
}

// Runs on libcanberra's own thread: only flag the failure for the player's thread.
void onFinished(ca_context *, uint32_t, int error, void *userdata)
{
    if (error == CA_SUCCESS || error == CA_ERROR_CANCELED || error == CA_ERROR_DESTROYED)
        return;
    auto *state = static_cast<CanberraPlayer::State *>(userdata);
    {
        const std::lock_guard lock(state->mutex);
        state->failed = true;
    }
    state->wake.notify_one();
}

// Everything below runs on the player's thread only.
class Worker
{
public:
    explicit Worker(CanberraPlayer::State &state) : m_state(state) {}
    ~Worker()
    {
        if (m_context)
            m_ca->context_destroy(m_context);
    }
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    void run()
    {
        std::unique_lock lock(m_state.mutex);
        for (;;) {
            m_state.wake.wait(lock, [this] { return m_state.stopping || m_state.pending || m_state.failed; });
            if (m_state.stopping)
                return;
            if (m_state.pending) {
                const QByteArray path = std::move(*m_state.pending);
                m_state.pending.reset();
                lock.unlock();
                playFile(path);
            } else {
                m_state.failed = false;
                lock.unlock();
                playBell();
            }
            lock.lock();
        }
    }

private:
    // Loads the library and connects on first use; after a failure the next request tries again.
    bool open()
    {
        if (m_context)
            return true;
        if (!m_ca) {
            QString why;
            m_ca = CanberraLibrary::load(&why);
            if (!m_ca) {
                qCWarning(lcDesktop) << "No sound: libcanberra cannot be loaded:" << why;
                return false;
            }
        }
        if (const int error = m_ca->context_create(&m_context); error != CA_SUCCESS) {
            qCWarning(lcDesktop) << "No sound: libcanberra cannot make a context:" << m_ca->strerror(error);
            m_context = nullptr;
            return false;
        }
        m_ca->context_change_props(m_context, CA_PROP_APPLICATION_NAME, AppFacts::title, nullptr);
        if (const int error = m_ca->context_open(m_context); error != CA_SUCCESS) {
            qCWarning(lcDesktop) << "No sound: libcanberra cannot reach a sound server:" << m_ca->strerror(error);
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        m_ca->context_destroy(m_context);
        m_context = nullptr;
    }

    void playFile(const QByteArray &path)
    {
        if (!open())
            return;
        m_ca->context_cancel(m_context, soundId);
        // The sound cut off above can report no more; any failure from here on is this one's.
        {
            const std::lock_guard lock(m_state.mutex);
            m_state.failed = false;
        }
        // A path with a NUL in it would name some other file once passed on as C text.
        if (path.contains('\0')) {
            playBell();
            return;
        }
        const ProplistPtr props = eventProps(*m_ca);
        if (!props)
            return;
        m_ca->proplist_sets(props.get(), CA_PROP_MEDIA_FILENAME, path.constData());
        if (const int error = m_ca->context_play_full(m_context, soundId, props.get(), onFinished, &m_state);
            error != CA_SUCCESS) {
            qCWarning(lcDesktop) << "The sound" << path << "cannot be played, the bell rings instead:" << m_ca->strerror(error);
            playBell();
        }
    }

    void playBell()
    {
        if (!open())
            return;
        const ProplistPtr props = eventProps(*m_ca);
        if (!props)
            return;
        m_ca->proplist_sets(props.get(), CA_PROP_EVENT_ID, "bell");
        m_ca->proplist_sets(props.get(), CA_PROP_CANBERRA_XDG_THEME_NAME, "freedesktop");
        // When even the bell is refused the connection has most likely gone (a restarted
        // server): start afresh at the next request.
        if (const int error = m_ca->context_play_full(m_context, soundId, props.get(), nullptr, nullptr);
            error != CA_SUCCESS) {
            qCWarning(lcDesktop) << "The bell cannot be rung:" << m_ca->strerror(error);
            close();
        }
    }

    CanberraPlayer::State &m_state;
    const CanberraLibrary *m_ca = nullptr; // loaded with the first sound
    ca_context *m_context = nullptr;
};

} // namespace

CanberraPlayer::CanberraPlayer()
    : m_state(std::make_shared<State>())
{
    // The thread keeps its own reference: it may outlive the player (see the destructor).
    m_thread = std::thread([state = m_state] {
        {
            Worker worker(*state);
            worker.run();
        }
        const std::lock_guard lock(state->mutex);
        state->finished = true;
        state->stopped.notify_all();
    });
}

CanberraPlayer::~CanberraPlayer()
{
    std::unique_lock lock(m_state->mutex);
    m_state->stopping = true;
    m_state->wake.notify_one();
    // A frozen sound server can hold the thread in a connect for half a minute; the program's
    // exit does not wait for that.
    const bool finished = m_state->stopped.wait_for(lock, std::chrono::seconds(1),
                                                    [this] { return m_state->finished; });
    lock.unlock();
    if (finished)
        m_thread.join();
    else
        m_thread.detach();
}

void CanberraPlayer::play(const QString &path)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->pending = QFile::encodeName(path);
    }
    m_state->wake.notify_one();
}

CanberraPlayer &CanberraPlayer::instance()
{
    static CanberraPlayer player;
    return player;
}
