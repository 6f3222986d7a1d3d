/*
 * Picks where the host's log entries go and writes the file variant itself. An entry is turned
 * into text, flattened to one line, stamped with the time and process id, and appended under a
 * mutex. The file's size is counted as lines are added, and when the next line would pass the
 * limit the file is moved aside first. The logger's destination holds the file through a shared
 * pointer, so it stays open as long as the destination does.
 */
#include "examples/HostLog.hpp"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include "Platform/Base/Mutex.hpp"
#include "TevoKit/Sources/Logging/LogDestination.hpp"
#include "TevoKit/Sources/Logging/LogMessage.hpp"

namespace {

namespace fs = std::filesystem;

bool journalRuns() {
    return access("/run/systemd/journal/socket", F_OK) == 0;
}

// The entry as one line: its own line breaks escaped.
std::string oneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            // A line feed becomes a backslash and an n, and carriage returns are dropped, so
            // "a\r\nb" is written as "a\nb" in plain characters.
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    auto seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Adding 1000 keeps the leading zeros: 7 milliseconds give 1007, and without the first digit
    // "007".
    auto fraction = std::to_string(1000 + millis).substr(1);  // three digits
    return std::string(text) + "." + fraction + "Z";
}

// Writes each line, rotating the file past its limit. Entries come from any thread.
class LogFile {
public:
    LogFile(fs::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
        fs::create_directories(path_.parent_path());
        fs::permissions(path_.parent_path(), fs::perms::owner_all);
        // Nothing else can reach the object yet, but open() requires the mutex to be held.
        Base::MutexLock lock(mutex_);
        open();
    }

    void write(const std::string& entry) {
        // Built before the lock is taken, so threads wait for each other only during the write
        // itself.
        auto line = utcNow() + " example-host[" + std::to_string(getpid()) + "]: " + oneLine(entry) + "\n";
        Base::MutexLock lock(mutex_);
        // With a limit of 100, 90 bytes written and a line of 20, the file is rotated and the line
        // opens the new one. An empty file is never rotated, so a line longer than the limit still
        // gets written.
        if (written_ > 0 && written_ + line.size() > maxBytes_) rotate();
        out_ << line;
        written_ += line.size();
    }
    void flush() {
        Base::MutexLock lock(mutex_);
        out_.flush();
    }

private:
    void open() ORVANE_REQUIRES(mutex_) {
        out_.open(path_, std::ios::app);
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
        std::error_code unknown;
        auto size = fs::file_size(path_, unknown);
        // Appending keeps the lines of an earlier run, so counting starts at the size already
        // there.
        written_ = unknown ? 0 : size;
    }
    void rotate() ORVANE_REQUIRES(mutex_) {
        out_.close();
        std::error_code ignored;
        // If the rename fails, open() goes on appending to the same file, so logging continues
        // past the limit.
        fs::rename(path_, fs::path(path_.string() + ".1"), ignored);
        open();
    }

    const fs::path path_;
    const std::uintmax_t maxBytes_;
    Base::Mutex mutex_;
    std::ofstream out_ ORVANE_GUARDED_BY(mutex_);
    std::uintmax_t written_ ORVANE_GUARDED_BY(mutex_) = 0;
};

}  // namespace

TevoKit::Logger::Destination logFileDestination(const fs::path& file, std::uintmax_t maxBytes) {
    // Both callbacks share one LogFile, and with it the mutex and the byte count.
    auto log = std::make_shared<LogFile>(file, maxBytes);
    return TevoKit::Logger::Destination(
        [log](const TevoKit::LogMessage& message, const TevoKit::LogMetadata& metadata) {
            log->write(TevoKit::LogDestination::entryText(message, metadata));
        },
        [log] { log->flush(); });
}

std::shared_ptr<TevoKit::Logger> makeHostLogger(bool verbose, const fs::path& dataFolder) {
    auto make = [](TevoKit::Logger::Destination destination) {
        return TevoKit::Logger::create(
            TevoKit::Logger::Configuration({std::move(destination)}, TevoKit::Logger::Level::info(), {}));
    };
    if (verbose) {
        return make(TevoKit::Logger::Destination(
            [](const TevoKit::LogMessage& message, const TevoKit::LogMetadata& metadata) {
                // The line break is joined on first so that the line goes out in one insertion.
                std::cerr << oneLine(TevoKit::LogDestination::entryText(message, metadata)) + "\n";
            },
            [] { std::cerr.flush(); }));
    }
    if (journalRuns()) return make(TevoKit::Logger::Destination::console());
    auto path = dataFolder / "example-host.log";
    // Made before the path is announced: if the folder or file permissions cannot be set, this
    // throws and no path is printed.
    auto logger = make(logFileDestination(path));
    std::cout << "Log lines go to " << path.string() << std::endl;
    return logger;
}
