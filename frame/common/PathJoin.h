#ifndef KV_PATH_JOIN_H
#define KV_PATH_JOIN_H

// The one separator used wherever path pieces are joined.
#define KV_PATH_SEPARATOR "/"
static const char kPathSeparator = '/';

#endif // KV_PATH_JOIN_H
