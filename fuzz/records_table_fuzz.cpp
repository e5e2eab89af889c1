// The records over a table that decoded but is hostile: values of the wrong kind, huge
// lists and texts, missing fields, references to items that are not there or to each
// other. Making every kind of record from it must never crash or hang.
#include "data/GDEDataManager.h"
#include "data/GDERecords.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

namespace {

const char* const kKeys[] = {"playerData", "settings", "hero1", "hero2", "armor1", "handheld1", "stone1",
                             "Material1", "Relic0", "Potion1", "Jobs1", "NPC1", "achievement1", ""};

GDEValue value(FuzzedDataProvider& in) {
    const size_t count = in.ConsumeIntegralInRange<size_t>(0, 2048);
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: return in.ConsumeBool();
    case 1: return in.ConsumeIntegral<int32_t>();
    case 2: return in.ConsumeFloatingPoint<float>();
    case 3: return in.ConsumeRandomLengthString(4096);
    case 4: {
        auto l = std::make_shared<GDEIntList>();
        for (size_t i = 0; i < count && in.remaining_bytes(); ++i) l->push_back(in.ConsumeIntegral<int32_t>());
        return l;
    }
    case 5: return std::make_shared<GDEBoolList>(count, in.ConsumeBool());
    default: {
        auto l = std::make_shared<GDEStringList>();
        for (size_t i = 0; i < count && in.remaining_bytes(); ++i)
            l->push_back(in.ConsumeBool() ? std::string(in.PickValueInArray(kKeys)) : in.ConsumeRandomLengthString(64));
        return l;
    }
    }
}

std::string key(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? std::string(in.PickValueInArray(kKeys)) : in.ConsumeRandomLengthString(32);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::setLogQuiet(true), true);  // a hostile input is logged at length
    (void)quiet;
    static platform::Engine engine;  // no data folder: nothing is written
    FuzzedDataProvider in(data, size);
    const auto& classes = GDERecordClasses();
    GDETable table;
    while (in.remaining_bytes() > 0 && table.size() < 64) {
        const auto& cls = classes[in.ConsumeIntegralInRange<size_t>(0, classes.size() - 1)];
        GDEFields& fields = table[key(in)];
        if (in.ConsumeBool()) fields["_gdeSchema"] = std::string(cls.schema);
        for (int n = in.ConsumeIntegralInRange(0, 8); n > 0 && in.remaining_bytes(); --n) {
            std::string name = !cls.fields.empty() && in.ConsumeBool()
                                   ? std::string(cls.fields[in.ConsumeIntegralInRange<size_t>(0, cls.fields.size() - 1)].name)
                                   : in.ConsumeRandomLengthString(16);
            fields[name] = value(in);
        }
    }
    GDEDataManager::ModifiedData() = std::move(table);
    std::vector<std::string> keys;
    for (auto& [k, f] : GDEDataManager::ModifiedData()) keys.push_back(k);
    for (auto& cls : classes)
        for (auto& k : keys) {
            auto record = cls.make(k);
            record->UpdateCustomItems(false);
            (void)record->SaveToDict();
        }
    return 0;
}
