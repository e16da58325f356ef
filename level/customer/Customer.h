#pragma once

/// One customer of the running level (its patience, order and look come with level play).
class Customer {
public:
    Customer() = default;
    virtual ~Customer() = default;
};
