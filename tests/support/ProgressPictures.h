// What the progress window showed each time it was painted.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>

namespace quillory {

// Watches for as long as it lives, with every pass of a long loop painted.
class ProgressPictures : public QObject {
public:
    struct Picture {
        QString caption;
        int value;
        int maximum;
        bool blocksTheApplication;
    };

    ProgressPictures();
    ~ProgressPictures() override;

    QList<Picture> pictures;

    // The bar's values painted while it stood between those two, without them.
    QList<int> ValuesBetween(int low, int high) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::chrono::milliseconds m_interval;
};

} // namespace quillory
