// What a transaction of the property-list file data store costs: an upsert of 1, 100 and 10,000 items of one
// type, written to its file each time, next to libplist's own binary write of the same tree (the anchor),
// and the first read of that type by a store made afresh on the same folder.
#include <benchmark/benchmark.h>
#include <plist/plist.h>

#include <cstdlib>

#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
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

void libplistBinaryWrite(benchmark::State& state) {
    plist_t root = plist_new_array();
    for (const auto& account : accounts(state.range(0))) {
        plist_t item = plist_new_dict();
        plist_dict_set_item(item, "id", plist_new_string(account.id.rawValue.c_str()));
        plist_dict_set_item(item, "username", plist_new_string(account.username.c_str()));
        plist_dict_set_item(item, "email", plist_new_string(account.email.c_str()));
        plist_dict_set_item(item, "token", plist_new_string(account.token.c_str()));
        plist_array_append_item(root, item);
    }
    for (auto _ : state) {
        char* bytes = nullptr;
        std::uint32_t length = 0;
        plist_to_bin(root, &bytes, &length);
        benchmark::DoNotOptimize(bytes);
        free(bytes);
    }
    plist_free(root);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(libplistBinaryWrite)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void readAfterReopening(benchmark::State& state) {
    Folder folder;
    folder.store()->upsert(accounts(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(folder.store()->all<Account>());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readAfterReopening)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
