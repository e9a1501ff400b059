#pragma once

#include "core/listing/ListingCheck.h"

#include <QScrollArea>

#include <vector>

class QPushButton;
class QVBoxLayout;

// The listing check's findings under the ad, one row each: what is wrong, in which entry and
// near which words, and beside it a button for the fix when it has one. The list is one tab stop
// (its accessible description holds every finding), and the fix buttons come after it.
class FindingsPanel : public QScrollArea
{
    Q_OBJECT

public:
    explicit FindingsPanel(QWidget* parent = nullptr);

    // Shows FINDINGS in place of the ones shown; nothing changes when they are the same, so a
    // button keeps its focus while the seller types elsewhere.
    void showFindings(const std::vector<ListingFinding>& findings);

    // The fix buttons, in the order of the findings.
    const std::vector<QPushButton*>& fixButtons() const { return m_fixButtons; }

    // Until the next findings arrive, the fixes shown belong to entries that have changed.
    void setFixesEnabled(bool enabled);

    // The height that shows the first ROWS findings whole (fewer when there are fewer) when the
    // panel is WIDTH wide, its scroll bar shown.
    int heightForRows(int rows, int width) const;

    // The line a finding is listed with.
    static QString describe(const ListingFinding& finding);

signals:
    // The button of the finding at INDEX was pressed.
    void fixChosen(int index);

private:
    void addRow(const ListingFinding& finding, int index);

    QWidget* m_rows;
    QVBoxLayout* m_layout;
    std::vector<ListingFinding> m_shown;
    std::vector<QPushButton*> m_fixButtons;
};
