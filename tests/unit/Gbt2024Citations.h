#pragma once
// Where GB/T 50010-2010 (2024) and GB 55008-2021 put the rules that GB 50010-2010 (2015)
// cites by its clause numbers: a text of the 2024 check read with the 2015 citations in
// their places reads as the text of the 2015 check.

#include <QString>
#include <utility>

namespace vz::testing {

inline const std::pair<const char*, const char*> kCitations2024To2015[] = {
    {"GB 55008-2021 4.4.6", "8.5.1"},
    {"GB 55008-2021 4.4.8", "11.3.6"},
    {"GB/T 50010-2010 (2024) 6.2.7", "6.2.7"},
    {"GB/T 50010-2010 (2024) 11.3.7", "11.3.7"},
    {"GB/T 50010-2010 (2024) 11.4.15", "11.4.15"},
    {"GB/T 50010-2010 (2024) 11.4.16", "11.4.16"},
    {"GB/T 50010-2010 (2024) 11.4.17", "11.4.17"},
    {"标准不允许", "规范不允许"},
};

inline QString with2015Citations(QString text) {
    for (const auto& [cited2024, cited2015] : kCitations2024To2015)
        text.replace(QString::fromUtf8(cited2024), QString::fromUtf8(cited2015));
    return text;
}

}  // namespace vz::testing
