#include "keptchoices/CarryOver.h"

#include <QSettings>
#include <QStringList>
#include <vector>

namespace vz::choices {

namespace {

// The version that kept positions wrote no such key.
const QString kFormatKey = QStringLiteral("settingsFormat");
constexpr int kTextFormat = 2;

struct PositionList {
    QString key;
    QStringList entries;  // in the order of the positions
};

// Every choice that the version before kept by position, with its list as that version
// had it. These lists stay as they were when today's lists grow: they read the positions
// of files of that version. The chooser's layers, cover and stirrup were kept by their
// texts already, and its old cover to the main bars (chooser/cover) is not carried into
// the cover to the stirrups.
const std::vector<PositionList>& positionLists() {
    static const std::vector<PositionList> lists = [] {
        const QStringList concretes = {"15", "20", "25", "30", "35", "40", "45",
                                       "50", "55", "60", "65", "70", "75", "80"};
        const QStringList steels = {"HPB300", "HRB335", "HRB400", "HRB500"};
        const QStringList standards = {"GB 50010-2010", "GB/T 50010-2010 (2024)"};
        return std::vector<PositionList>{
            {"beamratio/check", QStringList{"0.2% / 2.5% / 5%"} + standards},
            {"beamratio/concrete", concretes},
            {"beamratio/steel", steels},
            {"beamratio/seismic", {"非抗震", "一级", "二级", "三级", "四级"}},
            {"beamratio/place", {"支座", "跨中"}},
            {"stirrups/check", QStringList{"0.4%"} + standards},
            {"stirrups/concrete", concretes},
            {"stirrups/steel", steels},
            {"stirrups/seismic", {"一级", "二级", "三级", "四级"}},
            {"stirrups/axialRatio", {"≤0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.05"}},
            {"stirrups/form", {"普通箍、复合箍", "螺旋箍、复合螺旋箍"}},
            {"anchorage/edition", {"GB 50010-2002", "GB 50010-2010"}},
            {"anchorage/lapShare", {"≤25%", "50%", "100%"}},
            {"copy/cadSymbol", {"按直径 (%%130 / %%131)", "HPB300 %%130", "HRB335 %%131", "HRB400 %%132"}},
            {"chooser/position", {"上部", "下部"}},
        };
    }();
    return lists;
}

// The text of the entry at the position kept, as that version read it; nothing where it
// read no entry and showed the default, which a text that no list holds gives as well.
void carryOverChoice(QSettings& settings, const PositionList& list) {
    if (!settings.contains(list.key)) return;
    bool isNumber = false;
    const int position = settings.value(list.key).toInt(&isNumber);
    if (isNumber && position >= 0 && position < list.entries.size()) {
        settings.setValue(list.key, list.entries[position]);
    } else {
        settings.remove(list.key);
    }
}

}  // namespace

void carryOver(QSettings& settings) {
    if (settings.contains(kFormatKey) || settings.allKeys().isEmpty()) return;
    for (const PositionList& list : positionLists()) carryOverChoice(settings, list);
    markAsTexts(settings);
    settings.sync();
}

void markAsTexts(QSettings& settings) {
    settings.setValue(kFormatKey, kTextFormat);
}

}  // namespace vz::choices
