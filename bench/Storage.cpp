// What a transaction of the property-list file data store costs: an upsert of 1, 100 and 10,000 items of one
// type, written to its file each time, and the first read of that type by a store made afresh on the same
// folder. The anchors do the same with libplist on the same file system: its binary write of the same tree
// replaced atomically as the store replaces its file (temporary file, fsync, rename, fsync of the folder),
// and its read of the store's own file into the same structs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <plist/plist.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "bench/Anchors.hpp"
#include "testing/TemporaryDirectory.hpp"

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

std::vector<Account> accounts(std::int64_t count) {
    std::vector<Account> list;
    for (std::int64_t i = 0; i < count; ++i) {
        auto number = std::to_string(i);
        list.push_back({Core::Identifier<Account>(number), "user-" + number, "user-" + number + "@example.com",
                        std::string(200, 'x') + number});
    }
    return list;
}

struct Folder {
    Testing::TemporaryDirectory temporary;
    std::shared_ptr<TevoKit::Logger> logger =
        TevoKit::Logger::create(TevoKit::Logger::Configuration({}, TevoKit::Logger::Level::alert(), {}));

    std::shared_ptr<TevoKit::BinaryDataStore> store() {
        TevoKit::StorageDirectory directory([path = temporary.path()](const Foundation::FileManager&) { return path; });
        return TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Bench", Foundation::FileManager::default_(),
                                    directory, logger);
    }
};

void upsertIntoFileStore(benchmark::State& state) {
    Folder folder;
    auto store = folder.store();
    auto items = accounts(state.range(0));
    for (auto _ : state) store->upsert(items);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(upsertIntoFileStore)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

plist_t plistOf(const std::vector<Account>& list) {
    plist_t root = plist_new_array();
    for (const auto& account : list) {
        plist_t item = plist_new_dict();
        plist_dict_set_item(item, "id", plist_new_string(account.id.rawValue.c_str()));
        plist_dict_set_item(item, "username", plist_new_string(account.username.c_str()));
        plist_dict_set_item(item, "email", plist_new_string(account.email.c_str()));
        plist_dict_set_item(item, "token", plist_new_string(account.token.c_str()));
        plist_array_append_item(root, item);
    }
    return root;
}

// The store's atomic replace, step for step.
bool replaceAtomically(const std::filesystem::path& path, const char* bytes, std::size_t length) {
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    bool written = ::write(file, bytes, length) == static_cast<ssize_t>(length) && ::fsync(file) == 0;
    ::close(file);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) return false;
    int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

void libplistAtomicWrite(benchmark::State& state) {
    Testing::TemporaryDirectory folder;
    plist_t root = plistOf(accounts(state.range(0)));
    auto path = folder.path() / "Account.plist";
    for (auto _ : state) {
        char* bytes = nullptr;
        std::uint32_t length = 0;
        plist_to_bin(root, &bytes, &length);
        if (!replaceAtomically(path, bytes, length)) state.SkipWithError("write failed");
        free(bytes);
    }
    plist_free(root);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(libplistAtomicWrite)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(upsertIntoFileStore, libplistAtomicWrite);

void readAfterReopening(benchmark::State& state) {
    Folder folder;
    folder.store()->upsert(accounts(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(folder.store()->all<Account>());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readAfterReopening)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

std::string text(plist_t node) {
    char* value = nullptr;
    plist_get_string_val(node, &value);
    std::string copy = value ? value : "";
    free(value);
    return copy;
}

// The file the store wrote, read whole, parsed by libplist and copied into the same structs.
void libplistReadIntoStructs(benchmark::State& state) {
    Folder folder;
    folder.store()->upsert(accounts(state.range(0)));
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.temporary.path())) {
        if (entry.is_regular_file()) file = entry.path();
    }
    for (auto _ : state) {
        std::ifstream stream(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        plist_t root = nullptr;
        plist_from_bin(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
        if (!root) {
            state.SkipWithError("not a property list");
            break;
        }
        std::vector<Account> list;
        auto count = plist_array_get_size(root);
        list.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            plist_t item = plist_array_get_item(root, i);
            list.push_back({Core::Identifier<Account>(text(plist_dict_get_item(item, "id"))),
                            text(plist_dict_get_item(item, "username")), text(plist_dict_get_item(item, "email")),
                            text(plist_dict_get_item(item, "token"))});
        }
        plist_free(root);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(libplistReadIntoStructs)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(readAfterReopening, libplistReadIntoStructs);

}  // namespace
