#pragma once
// The bar chooser page: from the area needed, the beam bars that fit a beam in one or
// two layers and the slab bars per metre that reach it, best first, in two tables that
// follow every edit of their inputs. The lit row, one of either table, is explained in
// the result box.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "chooser/ChooserLogic.h"
#include "pages/Page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vz {

class AnswerTable;
class CellGrid;

class ChooserPage : public Page {
public:
    ChooserPage(QWidget* parent, CreationFailureHandler onCreationFailure);
    ~ChooserPage() override;

    PageFrame* frame() const override { return frame_; }
    std::vector<CellGrid*> grids() const override;
    void build() override;
    void refill() override;
    void leave() override;
    // Every input of the page; each table goes out under its own part's inputs.
    QStringList tableOptions() const override;
    std::vector<PageTable> tables() const override;
    CadTextBoxes cadTextBoxes() const override { return {{resultBox_}, {}}; }

    AnswerTable* beamTable() const { return beamTable_; }
    AnswerTable* slabTable() const { return slabTable_; }
    QLineEdit* beamAreaBox() const { return beamAreaBox_; }
    QLineEdit* beamWidthBox() const { return beamWidthBox_; }
    QComboBox* positionSelector() const { return positionSelector_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    QComboBox* stirrupSelector() const { return stirrupSelector_; }
    QComboBox* layersSelector() const { return layersSelector_; }
    QLineEdit* slabAreaBox() const { return slabAreaBox_; }
    QLineEdit* slabThicknessBox() const { return slabThicknessBox_; }
    QLineEdit* resultBox() const { return resultBox_; }

    // Both tables answered anew from the inputs as they stand.
    void answer();

private:
    // A caption and the box or selector beside it, in a part of the page.
    struct Input {
        QLabel* label = nullptr;
        QWidget* control = nullptr;
    };

    void createControls(QWidget* parent);
    void createBeamInputs();
    void createSlabInputs();
    void nameAllControls();
    void explainLitRows();
    void bindPagingKeys();
    void restoreInputs();
    void answerOnEdit(QLineEdit* box, const QString& key, const std::function<void()>& answerTable);
    void answerOnPick(QComboBox* selector, const QString& key, const std::function<void()>& answerTable);
    chooser::BeamRequest beamRequest() const;
    chooser::SlabRequest slabRequest() const;
    void answerBeam();
    void answerSlab();
    // The table of the part the keyboard is in: the slab's inputs and table, or else the beam's.
    AnswerTable* tableWithKeyboard() const;
    // The options of a part: "保护层厚度: 20", in the order its inputs read.
    static QStringList optionsOf(const std::vector<Input>& inputs);

    CreationFailureHandler onCreationFailure_;
    // The numbers of the cover and stirrup selectors' entries, read once.
    const std::vector<int> covers_;
    const std::vector<int> stirrups_;

    PageFrame* frame_ = nullptr;
    QGroupBox* beamFrame_ = nullptr;
    QLineEdit* beamAreaBox_ = nullptr;
    QLineEdit* beamWidthBox_ = nullptr;
    QComboBox* positionSelector_ = nullptr;
    QComboBox* layersSelector_ = nullptr;
    QComboBox* coverSelector_ = nullptr;
    QComboBox* stirrupSelector_ = nullptr;
    QGroupBox* slabFrame_ = nullptr;
    QLineEdit* slabAreaBox_ = nullptr;
    QLineEdit* slabThicknessBox_ = nullptr;
    std::vector<Input> beamInputs_;
    std::vector<Input> slabInputs_;
    AnswerTable* beamTable_ = nullptr;
    AnswerTable* slabTable_ = nullptr;
    QGroupBox* resultFrame_ = nullptr;
    QLineEdit* resultBox_ = nullptr;

    // The answers the tables show, and what they answer.
    chooser::BeamAnswer beamAnswer_;
    chooser::SlabAnswer slabAnswer_;
    std::optional<chooser::BeamRequest> beamAsked_;
    std::optional<chooser::SlabRequest> slabAsked_;
};

}  // namespace vz
