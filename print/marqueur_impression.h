#pragma once

// The print-in-progress marker. The mail and web operations read it and hold back while
// it is set; so does a second Print.
class MarqueurImpression
{
public:
    virtual ~MarqueurImpression() = default;
    virtual bool impressionEnCours() const = 0;
    virtual void setImpressionEnCours(bool enCours) = 0;
};
