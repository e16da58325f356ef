#pragma once

/// The avatar picker and the character pool of the running level.
class CustomerPool {};
