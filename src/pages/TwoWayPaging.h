#pragma once
// Paging a table through section sizes in both directions at once: the back and
// forward arrows page the heights across the header row, the up and down arrows the
// widths down the header column. Both directions show the same sequence of sizes,
// k to a page, the rows offset by the number of data columns as well.

#include <QObject>
#include <vector>

namespace vz {

class CellGrid;

class ArrowPair;
class PagingArrow;

// Top-left corners, in twips, of the two arrows of one direction.
struct ArrowPlaces {
    int backLeft = 0;
    int backTop = 0;
    int forwardLeft = 0;
    int forwardTop = 0;
};

class TwoWayPaging : public QObject {
    Q_OBJECT
public:
    // Sizes from sizeStart up to (not including) sizeLimit, pageCount pages a direction.
    TwoWayPaging(QWidget* frame, double sizeStart, double sizeLimit, int pageCount, ArrowPlaces columns,
                 ArrowPlaces rows);

    int columnPage() const;
    int rowPage() const;
    // Back (0) and forward (1) through the heights; up (0) and down (1) through the widths.
    PagingArrow* columnArrow(int index) const;
    PagingArrow* rowArrow(int index) const;

    // The arrows' objectNames: across as "<across>(0)" and "(1)", down likewise.
    void nameArrows(const char* across, const char* down);
    // Both directions on page 1, every arrow showing its state picture.
    void reset();
    void showStatePictures();
    // The sizes of the pages shown, perPage of them across (heights) and down (widths);
    // a slot past the end of the sequence keeps its size.
    void sizesShown(int perPage, std::vector<double>& heights, std::vector<double>& widths) const;
    // The same sizes, also written as the grid's header row (heights) and column (widths).
    void labelHeaders(CellGrid& grid, int perPage, std::vector<double>& heights, std::vector<double>& widths) const;

signals:
    // One direction moved a page: the headers are to be labelled and the table refilled.
    void pageChanged();

private:
    std::vector<double> sizes_;
    ArrowPair* columns_;
    ArrowPair* rows_;
};

}  // namespace vz
