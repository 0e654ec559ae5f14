// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Listing.h"

#include <QWidget>
#include <optional>

class GuideData;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class SearchResults;

// The guide's search: programmes found by the start of their words as the user types, every
// match counted and reachable (rows are read a page at a time as they are scrolled to), with a
// bell on those a reminder covers. Programmes that have ended are left out unless "Show ended
// programmes" is ticked, which is kept. Enter asks for the details of the selected programme and
// the menu key (or a right click) for its actions, as in the other views.
class SearchView : public QWidget
{
    Q_OBJECT

public:
    explicit SearchView(GuideData &guideData, QWidget *parent = nullptr);
    ~SearchView() override;

    // Searches again with the same words: the time, the channels or the listing have moved on.
    // Kept keeps the selected programme and the programme at the top in place where they are
    // still found (else the ones after them), for the same listing; First selects the first match.
    enum class Place { First, Kept };
    void refresh(Place place = Place::First);
    // At the minute: programmes that ended leave the results (unless ended ones are shown).
    void followClock();
    std::optional<ListingEntry> selection() const;
    // What takes the keyboard when the view is chosen: the results when they had it last (and
    // still hold rows), else the field.
    QWidget *focusTarget() const;
    // Puts the keyboard in the field, its words selected.
    void focusField();

signals:
    void selectionChanged();
    void detailsRequested();
    void actionsRequested(const QPoint &globalPos);
    // A search or a page could not be read.
    void failed(const QString &message);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(Place place = Place::First);
    // The first row holding id or a later programme (rows are in the order of their ids), reading
    // pages up to it; rowCount() when there is none.
    int rowFrom(qint64 id);
    // Whether a programme in the results may have ended by now.
    bool anyEnded() const;
    void sizeColumns();
    void readableSelection();
    void setCount(const QString &text);

    GuideData &m_data;
    SearchResults *m_model = nullptr;
    QLineEdit *txtGuideSearch = nullptr;
    QCheckBox *chkGuideShowEnded = nullptr;
    QLabel *lblGuideSearchCount = nullptr;
    QTableView *grdGuideSearch = nullptr;
};
