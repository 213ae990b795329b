#pragma once

namespace Host::Sqlite
{

/// The name of the file layer that company files are opened through: the system's own, except that what a
/// transaction adds to the write-ahead log reaches the system as one write rather than two for every page. The
/// writes are handed on before the log is synced, read, measured, cut or closed, and before the log's shared index
/// can show them to another connection, so every reader, and the disk after a sync, sees what it always saw.
/// Registered on the first call.
const char* BatchedLogLayer();

} // namespace Host::Sqlite
