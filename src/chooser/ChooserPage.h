#pragma once
// The bar chooser page: from the area needed, the beam bars that fit in one layer of
// a beam and the slab bars per metre that reach it, best first, in two tables that
// follow every edit of their inputs. The lit row is explained in the result box.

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
    QStringList tableOptions() const override;
    CadTextBoxes cadTextBoxes() const override { return {{resultBox_}, {}}; }

    AnswerTable* beamTable() const { return beamTable_; }
    AnswerTable* slabTable() const { return slabTable_; }
    QLineEdit* beamAreaBox() const { return beamAreaBox_; }
    QLineEdit* beamWidthBox() const { return beamWidthBox_; }
    QComboBox* positionSelector() const { return positionSelector_; }
    QComboBox* coverSelector() const { return coverSelector_; }
    QLineEdit* slabAreaBox() const { return slabAreaBox_; }
    QLineEdit* resultBox() const { return resultBox_; }

    // Both tables answered anew from the inputs as they stand.
    void answer();

private:
    void createControls(QWidget* parent);
    void createBeamInputs();
    void createSlabInputs();
    void bindPagingKeys();
    void restoreInputs();
    void answerOnEdit(QLineEdit* box, const QString& key, const std::function<void()>& answerTable);
    void answerOnPick(QComboBox* selector, const QString& key, const std::function<void()>& answerTable);
    chooser::BeamRequest beamRequest() const;
    void answerBeam();
    void answerSlab();
    // The table of the part the keyboard is in: the slab's inputs and table, or else the beam's.
    AnswerTable* tableWithKeyboard() const;

    CreationFailureHandler onCreationFailure_;
    const std::vector<int> covers_;

    PageFrame* frame_ = nullptr;
    QGroupBox* beamFrame_ = nullptr;
    QLabel* beamAreaLabel_ = nullptr;
    QLineEdit* beamAreaBox_ = nullptr;
    QLabel* beamWidthLabel_ = nullptr;
    QLineEdit* beamWidthBox_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QComboBox* positionSelector_ = nullptr;
    QLabel* coverLabel_ = nullptr;
    QComboBox* coverSelector_ = nullptr;
    QGroupBox* slabFrame_ = nullptr;
    QLabel* slabAreaLabel_ = nullptr;
    QLineEdit* slabAreaBox_ = nullptr;
    AnswerTable* beamTable_ = nullptr;
    AnswerTable* slabTable_ = nullptr;
    QGroupBox* resultFrame_ = nullptr;
    QLineEdit* resultBox_ = nullptr;

    // The answers the tables show, and what they answer.
    chooser::BeamAnswer beamAnswer_;
    chooser::SlabAnswer slabAnswer_;
    std::optional<chooser::BeamRequest> beamAsked_;
    std::optional<QString> slabAsked_;
};

}  // namespace vz
