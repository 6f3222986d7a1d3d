// What the property-list file data store costs, on the wall clock (a write waits for fsync), on the disk
// (second argument 0, a folder under /var/tmp) and on tmpfs (1, under /dev/shm), for 1 to 10,000 items of one
// type. Held against a linear encoder: nlohmann-json's tree made from the same structs each time, written
// as CBOR and replaced atomically as the store replaces its file (temporary file, fsync, rename, fsync of
// the folder); its read of its own file into the same structs; and a scan of the folder for opening, which
// is what opening the store does to the folder. The counter fileBytes is the size of each one's file, and
// libplistBytes the size of libplist's binary property list of the same items.
//
// For instruction counts, each timed body is a function of its own:
//   valgrind --tool=callgrind --toggle-collect='*timed*' build/bench/bin/bench-Storage
//       --benchmark_filter=<one> --benchmark_min_time=0
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <plist/plist.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "bench/Anchors.hpp"

namespace {

struct Account {
    Core::Identifier<Account> id;
    std::string username;
    std::string email;
    std::string token;
    CODABLE(Account, id, username, email, token)
};

}  // namespace

BASE_TYPE_NAME(Account, "Account");

namespace {

namespace fs = std::filesystem;

std::vector<Account> accounts(std::int64_t count) {
    std::vector<Account> list;
    for (std::int64_t i = 0; i < count; ++i) {
        auto number = std::to_string(i);
        list.push_back({Core::Identifier<Account>(number), "user-" + number, "user-" + number + "@example.com",
                        std::string(200, 'x') + number});
    }
    return list;
}

// A fresh folder on the disk or on tmpfs, removed with its files.
class Folder {
public:
    explicit Folder(std::int64_t onTmpfs) {
        std::string pattern = std::string(onTmpfs ? "/dev/shm" : "/var/tmp") + "/orvane-bench-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

    std::shared_ptr<TevoKit::BinaryDataStore> store() const {
        TevoKit::StorageDirectory directory([path = path_](const Foundation::FileManager&) { return path; });
        return TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Bench", Foundation::FileManager::default_(),
                                    directory, logger_);
    }
    // The one file under the folder.
    fs::path file() const {
        for (const auto& entry : fs::recursive_directory_iterator(path_))
            if (entry.is_regular_file()) return entry.path();
        return {};
    }

private:
    fs::path path_;
    std::shared_ptr<TevoKit::Logger> logger_ =
        TevoKit::Logger::create(TevoKit::Logger::Configuration({}, TevoKit::Logger::Level::alert(), {}));
};

double libplistBytes(const std::vector<Account>& list) {
    plist_t root = plist_new_array();
    for (const auto& account : list) {
        plist_t item = plist_new_dict();
        plist_dict_set_item(item, "id", plist_new_string(account.id.rawValue.c_str()));
        plist_dict_set_item(item, "username", plist_new_string(account.username.c_str()));
        plist_dict_set_item(item, "email", plist_new_string(account.email.c_str()));
        plist_dict_set_item(item, "token", plist_new_string(account.token.c_str()));
        plist_array_append_item(root, item);
    }
    char* bytes = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    free(bytes);
    plist_free(root);
    return length;
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"items", "tmpfs"})->Unit(benchmark::kMicrosecond)->UseRealTime();
    for (std::int64_t tmpfs : {0, 1})
        for (std::int64_t count : {1, 100, 1'000, 10'000}) benchmark->Args({count, tmpfs});
}

[[gnu::noinline]] void timedUpsert(TevoKit::BinaryDataStore& store, const std::vector<Account>& items) {
    store.upsert(items);
}

void upsertIntoFileStore(benchmark::State& state) {
    Folder folder(state.range(1));
    auto store = folder.store();
    auto items = accounts(state.range(0));
    store->upsert(items);  // the first one also reads the type, and makes the file
    for (auto _ : state) timedUpsert(*store, items);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["fileBytes"] = static_cast<double>(fs::file_size(folder.file()));
    state.counters["libplistBytes"] = libplistBytes(items);
}
BENCHMARK(upsertIntoFileStore)->Apply(sizes);

// The store's atomic replace, step for step.
bool replaceAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    bool written =
        ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(file) == 0;
    ::close(file);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) return false;
    int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

[[gnu::noinline]] bool timedCBORWrite(const std::vector<Account>& items, const fs::path& path) {
    auto root = nlohmann::json::array();
    for (const auto& account : items) {
        root.push_back({{"id", account.id.rawValue},
                        {"username", account.username},
                        {"email", account.email},
                        {"token", account.token}});
    }
    return replaceAtomically(path, nlohmann::json::to_cbor(root));
}

void cborAtomicWrite(benchmark::State& state) {
    Folder folder(state.range(1));
    auto items = accounts(state.range(0));
    auto path = folder.path() / "Account.cbor";
    timedCBORWrite(items, path);  // as the store's first one, makes the file
    for (auto _ : state)
        if (!timedCBORWrite(items, path)) state.SkipWithError("write failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["fileBytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(cborAtomicWrite)->Apply(sizes);
BENCH_ANCHOR(upsertIntoFileStore, cborAtomicWrite);

[[gnu::noinline]] std::vector<Account> timedRead(TevoKit::BinaryDataStore& store) {
    return store.all<Account>();
}

// The first read of the type, by a store opened beforehand on the folder.
void readFromFileStore(benchmark::State& state) {
    Folder folder(state.range(1));
    folder.store()->upsert(accounts(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto store = folder.store();
        state.ResumeTiming();
        benchmark::DoNotOptimize(timedRead(*store));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readFromFileStore)->Apply(sizes);

[[gnu::noinline]] std::vector<Account> timedCBORRead(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    auto root = nlohmann::json::from_cbor(bytes);
    std::vector<Account> list;
    list.reserve(root.size());
    for (const auto& item : root) {
        list.push_back({Core::Identifier<Account>(item.at("id").get<std::string>()), item.at("username"),
                        item.at("email"), item.at("token")});
    }
    return list;
}

// The anchor's own file, read whole, parsed and copied into the same structs.
void cborRead(benchmark::State& state) {
    Folder folder(state.range(1));
    auto path = folder.path() / "Account.cbor";
    timedCBORWrite(accounts(state.range(0)), path);
    for (auto _ : state) benchmark::DoNotOptimize(timedCBORRead(path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(cborRead)->Apply(sizes);
BENCH_ANCHOR(readFromFileStore, cborRead);

[[gnu::noinline]] std::shared_ptr<TevoKit::BinaryDataStore> timedOpen(const Folder& folder) {
    return folder.store();
}

void openFileStore(benchmark::State& state) {
    Folder folder(state.range(1));
    folder.store()->upsert(accounts(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(timedOpen(folder));
}
BENCHMARK(openFileStore)->Apply(sizes);

[[gnu::noinline]] std::size_t timedScan(const fs::path& path) {
    std::size_t names = 0;
    for (const auto& entry : fs::directory_iterator(path)) names += entry.path().filename().native().size();
    return names;
}

// Listing the names of the store's folder, which opening looks through for leftovers of a write.
void scanFolder(benchmark::State& state) {
    Folder folder(state.range(1));
    folder.store()->upsert(accounts(state.range(0)));
    auto storeFolder = folder.file().parent_path();
    for (auto _ : state) benchmark::DoNotOptimize(timedScan(storeFolder));
}
BENCHMARK(scanFolder)->Apply(sizes);
BENCH_ANCHOR(openFileStore, scanFolder);

}  // namespace
