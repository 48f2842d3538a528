#ifndef SIM_PLACEHOLDERS_H
#define SIM_PLACEHOLDERS_H

class RecordingHost;
void SimRecordPlaceholder(RecordingHost &owner, const char *call);

// Fills an interface's placeholder slot with an operation that records its call.
#define SIM_PLACEHOLDER(iface, n)                                                                  \
    void KVHOSTCALL Placeholder##n() override                                                      \
    {                                                                                              \
        SimRecordPlaceholder(m_owner, #iface "::Placeholder" #n);                                  \
    }

#endif // SIM_PLACEHOLDERS_H
