// The database engine with nothing of ours round it: what the floors are made of.
#pragma once

#include <QString>

struct sqlite3;

namespace quillory::bench {

class BareEngine {
    Q_DISABLE_COPY_MOVE(BareEngine)

public:
    // The engine's own copy of a document into memory, with one key derivation.
    explicit BareEngine(const QString& file);
    ~BareEngine();

    // Steps through all rows without looking at them.
    void Run(const QString& sql);

    // The engine's own copy into an encrypted file, synced.
    void SaveAs(const QString& file);

private:
    sqlite3* m_handle = nullptr;
};

} // namespace quillory::bench
