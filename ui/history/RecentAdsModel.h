#pragma once

#include "core/history/AdRecord.h"

#include <QAbstractListModel>

#include <vector>

class AdStore;

// The ads the Recent Ads window lists: newest first, only those that match the search text. The
// rows are read from the history a page at a time as the list scrolls down, so a long history
// costs no more to show or to filter than its first page.
class RecentAdsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RecentAdsModel(AdStore& history, QObject* parent = nullptr);

    // Lists the ads that match `text` (all of them for a text without words), from the first.
    void setFilter(const QString& text);
    // Reads the first page again, for the same filter.
    void reload();
    // Takes a row out after its ad was deleted; the pages read later start one row earlier, as
    // the history itself now does.
    void forget(int row);
    // The row of the ad with that id among the rows read so far, or -1.
    int rowOf(qint64 id) const;

    qint64 idAt(int row) const;
    QString headingAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // The rows from `offset` on, one page of them, and whether more follow.
    std::vector<AdSummary> readPage(int offset, bool& more) const;

    AdStore& m_history;
    QString m_filter;
    std::vector<AdSummary> m_rows;
    bool m_more = false;
};
