#pragma once
// Controlled randomness on the engine's shared generator: a coin whose odds shrink with
// a count kept per named position, a pick from a list that avoids long streaks and long
// droughts per named position, and weighted sampling without replacement. Positions and
// their counters live for the run (one set per Engine) and are never saved.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class RandomEx {
public:
    RandomEx() = delete;

    struct RandomTrueOrFalseFormRangeData {
        RandomTrueOrFalseFormRangeData(int randomCount, int maxRandomCount)
            : RandomCount(randomCount), MaxRandomCount(maxRandomCount) {}
        int RandomCount;     // the coin's odds are scaled by 0.5 to this power
        int MaxRandomCount;  // from this count on the coin always falls false
    };

    struct RandomValueFormListData {
        RandomValueFormListData() = default;
        RandomValueFormListData(int count, std::vector<int> maxRandomCounts, std::vector<int> maxNotRandomCounts)
            : RandomCounts(size_t(count), 0), NotRandomCounts(size_t(count), 0),
              MaxRandomCounts(std::move(maxRandomCounts)), MaxNotRandomCounts(std::move(maxNotRandomCounts)) {}
        std::vector<int> RandomCounts;        // picks in a row of each entry
        std::vector<int> NotRandomCounts;     // picks in a row without each entry
        std::vector<int> MaxRandomCounts;     // a streak this long is never drawn again
        std::vector<int> MaxNotRandomCounts;  // a drought this long is picked without drawing
    };

    template <class T> struct WeightSample {
        T Value;
        float Weight;
        int CompareTo(const WeightSample& other) const { return Weight < other.Weight ? -1 : other.Weight < Weight ? 1 : 0; }
    };

    using CoinTable = std::map<std::string, RandomTrueOrFalseFormRangeData, std::less<>>;
    using ListTable = std::map<std::string, RandomValueFormListData, std::less<>>;
    static CoinTable& RandomTrueOrFalseFormRangeDataList();
    // Other parts add or replace positions here ("randomCareer"); a new record starts
    // its counters at 0.
    static ListTable& RandomValueFormListDataList();

    // True when 0.5^RandomCount * value > r for r drawn from [min, max).
    static bool RandomTrueOrFalseFormRange(int min, int max, int value, std::string_view pos);
    // An element of `list`, honouring the streak and drought limits of the position.
    static int GetRandomValueFormList(const std::vector<int>& list, std::string_view pos);
    // At most m values, chosen with chances by weight (exponential-jump reservoir), in
    // increasing order of their keys. Candidates without a positive weight are never chosen.
    template <class T> static std::vector<T> RandomSample(const std::vector<WeightSample<T>>& samples, int m);

private:
    static float uniform(float a, float b);  // the engine's generator, [a, b]
};

template <class T> std::vector<T> RandomEx::RandomSample(const std::vector<WeightSample<T>>& samples, int m) {
    std::vector<T> out;
    if (m < 1) return out;
    std::map<double, T> reservoir;
    auto insert = [&](double key, const T& value) {
        while (reservoir.count(key) != 0) key = std::nextafter(key, INFINITY);
        reservoir.emplace(key, value);
    };
    double accumulated = 0, jump = 0, smallest = 0;
    for (const auto& sample : samples) {
        if (!(sample.Weight > 0.0f)) continue;
        const double w = sample.Weight;
        if (reservoir.size() < size_t(m)) {
            insert(std::pow(double(uniform(0.0f, 1.0f)), 1.0 / w), sample.Value);
            continue;
        }
        if (accumulated == 0) {
            smallest = reservoir.begin()->first;
            jump = std::log(double(uniform(0.0f, 1.0f))) / std::log(smallest);
        }
        accumulated += w;
        if (accumulated < jump) continue;
        reservoir.erase(reservoir.begin());
        const double t = std::pow(smallest, w);
        insert(std::pow(double(uniform(float(t), 1.0f)), 1.0 / w), sample.Value);
        accumulated = 0;
    }
    out.reserve(reservoir.size());
    for (auto& entry : reservoir) out.push_back(entry.second);
    return out;
}
